return {en = "New in version 2: the fair has come!", ch = "版本 2：集市开张啦！"}
